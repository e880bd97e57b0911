#pragma once

namespace ink::sandbox {

class Session;

/// Gives back to the book house the resources that a book cost, as forgetting the book's skill does.
void refundBookPrice(Session& session, int bookId);

}  // namespace ink::sandbox
