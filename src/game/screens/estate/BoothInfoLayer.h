#pragma once

#include <cstdint>

#include "game/protocol/EstateRecords.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;

/// What a tap on a booth offers: its owner takes it back, the estate's owner drives it out, anyone else clears its
/// litter once it has ended. While it sells, its time left counts down, and the dialog closes when it is over.
class BoothInfoLayer : public Dialog {
public:
    /// `host` owns the estate where the booth stands.
    static void show(const EstateBoothInfo& booth, std::int64_t host);

    BoothInfoLayer(const EstateBoothInfo& booth, std::int64_t host);

private:
    enum class Role { Owner, Host, Onlooker };

    Role roleOf() const;
    void buildSelling();
    void buildLitter();
    void addButtons(std::string_view firstKey, std::function<void()> first);
    void takeBack();
    void sweep();
    void forceOut();

    EstateBoothInfo booth;
    std::int64_t host;
    Handle<CountdownLabel> timeLeft;
};

}  // namespace ink
