/// A desktop has no share sheet, so each file goes to the program that the system has for it, from
/// where the player can save or send it.
#pragma once

#include "platform/Log.h"
#include "platform/Opener.h"
#include "platform/Share.h"

namespace skillet {

class OpenerShare : public Share {
public:
    explicit OpenerShare(Opener& opener) : opener_(opener) {}

    void share(const std::string& title, const std::vector<std::string>& files) override {
        for (const std::string& file : files) {
            Log::info("Sharing {} as \"{}\"", file, title);
            opener_.openFile(file);
        }
    }

private:
    Opener& opener_;
};

} // namespace skillet
