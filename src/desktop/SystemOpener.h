/// Opens pages and files with xdg-open. No shell ever sees the text.
#pragma once

#include "platform/Opener.h"

namespace skillet {

class SystemOpener : public Opener {
public:
    void openUrl(const std::string& url) override;
    void openFile(const std::string& path) override;
};

} // namespace skillet
