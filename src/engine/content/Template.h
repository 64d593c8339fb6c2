/// Scenes and templates as read from XML, with every `<use>`, `<each>` and parameter expanded so
/// that only objects and their components remain. docs/content.md describes the format.
#pragma once

#include "engine/content/XmlNode.h"

namespace skillet {

class Content;

/// templates/PATH.xml, to be copied into a running scene. It holds exactly one top-level object.
struct Template {
    XmlNode root;

    static Template load(Content& content, const std::string& path);
};

/// scenes/NAME.xml.
struct SceneFile {
    XmlNode root;

    static SceneFile load(Content& content, const std::string& name);
};

/// templates/PATH.xml as it is written.
struct TemplateSource {
    XmlNode root;

    static TemplateSource load(Content& content, const std::string& path);
};

} // namespace skillet
