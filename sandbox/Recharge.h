#pragma once

namespace ink::sandbox {

class Session;

/// Books a payment as the payment service reports one: the gold, the sum paid and the VIP level that it reaches,
/// told to the client in the account notice. The first-recharge gift then waits to be taken.
void creditRecharge(Session& session, int gold);

}  // namespace ink::sandbox
