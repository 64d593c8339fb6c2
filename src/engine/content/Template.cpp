/*
 * Expands the XML of templates and scenes into plain objects. TemplateSource holds a template as
 * written, since parameters differ from use to use, while Template and SceneFile hold expanded
 * results. Expander walks the written nodes: it fills in parameters, drops what a when excludes,
 * repeats the body of an each and replaces a use by the objects of its template. What the use
 * itself holds is expanded first, then goes into the slot or is laid over the template's objects
 * by applyChanges.
 */
#include "engine/content/Template.h"

#include "engine/content/Content.h"

#include <algorithm>
#include <map>

namespace skillet {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;
using Nodes = std::vector<XmlNode>;

constexpr int deepestNesting = 32;
/// The default of a parameter that every use must give.
constexpr std::string_view noDefault = "?";

// A value that was put in is not searched again. In "a${x}b" with x = 1, start is 1 and end is 4,
// so the name is "x", the result grows to "a1" and "b" is left.
std::string substitute(std::string_view text, const Parameters& parameters) {
    std::string result;
    for (std::size_t start = 0; (start = text.find("${")) != std::string_view::npos;) {
        const std::size_t end = text.find('}', start);
        if (end == std::string_view::npos) throw ValueError("a parameter lacks its closing brace");
        const auto found = parameters.find(text.substr(start + 2, end - start - 2));
        if (found == parameters.end()) throw ValueError("unknown parameter");
        result.append(text.substr(0, start)).append(found->second);
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

void setAttribute(XmlNode& node, const XmlAttribute& attribute) {
    std::erase_if(node.attributes,
                  [&](const XmlAttribute& old) { return old.name == attribute.name; });
    node.attributes.push_back(attribute);
}

/// Removes an attribute and returns it.
XmlAttribute take(XmlNode& node, std::string_view name) {
    // Copied out first, since the erase destroys the original.
    XmlAttribute taken = node.attribute(name);
    std::erase_if(node.attributes, [&](const XmlAttribute& old) { return old.name == name; });
    return taken;
}

// A slot counts too, so a template can hand its own slot on to a template that it uses.
bool isObject(const XmlNode& node) {
    return node.name == "object" || node.name == "slot";
}

/// Puts `objects` in place of the first slot. False when there is none.
bool fillSlot(XmlNode& node, const Nodes& objects) {
    // A slot directly below the node comes before a deeper one, even one that stands earlier.
    const auto slot = std::ranges::find(node.children, "slot", &XmlNode::name);
    if (slot == node.children.end()) {
        return std::ranges::any_of(node.children,
                                   [&](XmlNode& child) { return fillSlot(child, objects); });
    }
    // The objects take the slot's position; an empty list just removes the slot.
    node.children.insert(node.children.erase(slot), objects.begin(), objects.end());
    return true;
}

Nodes::iterator findObject(XmlNode& parent, std::string_view name, const XmlAttribute& path) {
    const auto found = std::ranges::find_if(parent.children, [&](const XmlNode& child) {
        return child.name == "object" && child.get<std::string>("name", "") == name;
    });
    if (found == parent.children.end()) path.fail("the template has no such object");
    return found;
}

/// Lays the attributes, components, new objects and nested changes of `changes` over `target`.
void applyChanges(XmlNode& target, XmlNode changes) {
    for (const XmlAttribute& attribute : changes.attributes) setAttribute(target, attribute);
    for (XmlNode& part : changes.children) {
        if (part.name == "change" || part.name == "remove") {
            // The path is taken off so that it is not laid over the object as an attribute. "A/B"
            // leads through A, a direct child of the target, to B below it.
            const XmlAttribute path = take(part, "path");
            const auto steps = splitList(path.value, '/');
            if (steps.empty()) path.fail("must not be empty");
            XmlNode* parent = &target;
            for (std::size_t i = 0; i + 1 < steps.size(); ++i)
                parent = &*findObject(*parent, steps[i], path);
            const auto object = findObject(*parent, steps.back(), path);
            if (part.name == "remove")
                parent->children.erase(object);
            else
                applyChanges(*object, std::move(part));
            continue;
        }
        // Components carry their type as node name by now, so one whose type is already there is
        // merged into it, while objects are appended even if one of that name exists.
        const auto same = std::ranges::find(target.children, part.name, &XmlNode::name);
        if (isObject(part) || same == target.children.end())
            target.children.push_back(std::move(part));
        else
            applyChanges(*same, std::move(part));
    }
}

class Expander {
public:
    explicit Expander(Content& content) : content_(content) {}

    Nodes expandChildren(const XmlNode& parent, const Parameters& parameters) {
        Nodes result;
        for (const XmlNode& child : parent.children) expand(child, parameters, result);
        return result;
    }

    /// The objects that `use` stands for. Its own attributes and children are already expanded.
    Nodes expandUse(const XmlNode& source, XmlNode use) {
        // The depth counts templates open inside each other, so a template that uses itself fails
        // on the 33rd level instead of recursing on.
        if (++depth_ > deepestNesting) use.fail("templates use each other without end");
        Parameters parameters;
        // Given parameters are removed from the use, so the attributes left over are changes to
        // the object. The map starts empty: the template does not see the parameters of its user.
        for (const XmlAttribute& declared : source.attributes) {
            const bool given = use.has(declared.name);
            if (!given && declared.value == noDefault)
                use.fail("the template needs the parameter " + declared.name);
            parameters[declared.name] = given ? take(use, declared.name).value : declared.value;
        }
        XmlNode holder;
        holder.children = expandChildren(source, parameters);
        --depth_;

        Nodes added;
        std::ranges::copy_if(use.children, std::back_inserter(added), isObject);
        // Without a slot the objects stay in the use, and applyChanges appends them.
        if (fillSlot(holder, added)) std::erase_if(use.children, isObject);

        // With one object, attributes and paths apply to that object. Otherwise paths start at the
        // template's top level, and there is no single object to take an attribute.
        const bool single = holder.children.size() == 1 && holder.children.front().name == "object";
        if (!single && !use.attributes.empty())
            use.attributes.front().fail("the template has no such parameter");
        applyChanges(single ? holder.children.front() : holder, std::move(use));
        return std::move(holder.children);
    }

private:
    void expand(const XmlNode& written, const Parameters& parameters, Nodes& result) {
        if (!written.text.empty())
            written.fail("<" + written.name + "> holds the stray text " + written.text);
        XmlNode node{written.name, written.attributes, {}, {}, written.source};
        // Done first, so that when, type, template and the lists of an each may contain
        // parameters.
        for (XmlAttribute& attribute : node.attributes) {
            attribute.value =
                attribute.read([&](std::string_view text) { return substitute(text, parameters); });
        }
        if (node.has("when")) {
            const std::string condition = take(node, "when").value;
            // Other texts keep the node, even "0". The children of a dropped node are not
            // expanded.
            if (condition.empty() || condition == "false") return;
        }
        // Must come before the children are expanded, because they need the parameters of each
        // round.
        if (node.name == "each") return repeat(node, written, parameters, result);
        if (node.name == "component") node.name = take(node, "type").value;
        node.children = expandChildren(written, parameters);
        if (node.name != "use") return result.push_back(std::move(node));

        const TemplateSource* source = take(node, "template").read([&](std::string_view path) {
            return content_.get<TemplateSource>(path);
        });
        std::ranges::move(expandUse(source->root, std::move(node)), std::back_inserter(result));
    }

    /// Every attribute of `<each>` is a list; round n binds each name to its nth item.
    void repeat(const XmlNode& lists, const XmlNode& body, Parameters parameters, Nodes& result) {
        if (lists.attributes.empty()) lists.fail("<each> needs a list");
        const std::size_t rounds = splitList(lists.attributes.front().value).size();
        for (std::size_t round = 0; round < rounds; ++round) {
            for (const XmlAttribute& list : lists.attributes) {
                const auto items = splitList(list.value);
                if (items.size() != rounds) list.fail("the lists differ in length");
                // With name="A,B" x="1,2" the rounds bind A and 1, then B and 2. The map is a
                // copy, so the bindings end with the each.
                parameters[list.name] = items[round];
            }
            for (const XmlNode& child : body.children) expand(child, parameters, result);
        }
    }

    Content& content_;
    int depth_ = 0;
};

} // namespace

TemplateSource TemplateSource::load(Content& content, const std::string& path) {
    XmlNode root = content.readXml("templates/" + path + ".xml");
    if (root.name != "template") root.fail("expected <template>");
    return {std::move(root)};
}

Template Template::load(Content& content, const std::string& path) {
    const XmlNode& source = content.get<TemplateSource>(path)->root;
    // This use passes nothing in: parameters fall back on their defaults, and one marked "?"
    // fails.
    Nodes objects = Expander(content).expandUse(source, XmlNode{.source = source.source});
    if (objects.size() != 1 || objects.front().name != "object") {
        source.fail("a template that is copied at run time holds exactly one object");
    }
    return {std::move(objects.front())};
}

SceneFile SceneFile::load(Content& content, const std::string& name) {
    const std::string file = "scenes/" + name + ".xml";
    // Checked here because readXml would report a missing file as MissingContent, not as a plain
    // ContentError.
    if (!content.exists(file)) throw ContentError("there is no scene " + content.pathOf(file));
    XmlNode root = content.readXml(file);
    root.expect("scene", {});
    root.children = Expander(content).expandChildren(root, {});
    // Checked after the expansion, when a use or an each at the top has given way to what it
    // stands for.
    for (const XmlNode& child : root.children) {
        if (child.name != "object") child.fail("<" + child.name + "> must stand inside an object");
    }
    return {std::move(root)};
}

} // namespace skillet
