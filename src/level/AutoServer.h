/// A station that can serve itself. The auto-serve sweep asks every plate, cup and side order in
/// the level controller's lists; each decides whether the booster is on and a customer wants it.
#pragma once

namespace skillet {

class AutoServer {
public:
    virtual ~AutoServer() = default;
    virtual void AutoServe() = 0;
};

} // namespace skillet
