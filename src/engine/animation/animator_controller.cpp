/*
 * Builds an AnimatorController from a parsed content node. Read takes the states first and the
 * transitions after them, because a transition names its states and ClipNamed can only find clips
 * that are already in the list. On the way, Intern turns the names of parts, values and parameters
 * into indices, and the animator later sizes its own vectors by those lists. Whatever is wrong in
 * the content ends in a ContentError that points at the node concerned.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <numeric>

namespace Engine {
namespace {

using Controller = AnimatorController;

// A new name gets the old size as its index: with one name in the list, a second one gets 1. A
// known name gets its first index again, so clips share their parts.
std::size_t Intern(std::vector<std::string>& names, const std::string& name) {
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (index == names.size()) names.push_back(name);
    return index;
}

// From a list of [time, x, y, z].
std::array<Curve, 3> ReadVectorKeys(const ContentNode& list) {
    std::array<std::vector<Curve::Key>, 3> keys;
    for (const ContentNode& key : list.Items()) {
        const std::vector<ContentNode> numbers = key.Items();
        if (numbers.size() != 4) key.Fail("expected [time, x, y, z]");
        const float time = numbers[0].Float(0);
        // Looking at the first axis is enough, since all three get the same times. Equal times
        // fail too: 0, 0.2, 0.2 stops at the third key.
        if (!keys[0].empty() && time <= keys[0].back().time) key.Fail("the times must rise");
        for (std::size_t axis = 0; axis < 3; ++axis) keys[axis].push_back({time, numbers[axis + 1].Float()});
    }
    return {Curve(keys[0]), Curve(keys[1]), Curve(keys[2])};
}

Controller::Clip ReadClip(const std::string& name, const ContentNode& node, Controller& controller) {
    Controller::Clip clip;
    clip.name = name;
    clip.length = node["length"].Float(0.001f);
    node.Read("loop", clip.isLooping);
    for (const auto& [part, keys] : node["parts"].Entries()) {
        // An absent scale becomes a curve without keys, which ShowPose takes as 1. AsCurve cannot
        // be used for it, as it fails without a key.
        clip.tracks.push_back({Intern(controller.parts, part), ReadVectorKeys(keys["position"]),
                               ReadVectorKeys(keys["rotation"]), keys["scale"] ? keys["scale"].AsCurve() : Curve()});
    }
    for (const auto& [value, keys] : node["values"].Entries()) {
        clip.values.push_back({Intern(controller.values, value), keys.AsCurve()});
    }
    return clip;
}

std::size_t ClipNamed(const ContentNode& name, const Controller& controller) {
    const auto found = std::ranges::find(controller.clips, name.Text(), &Controller::Clip::name);
    if (found == controller.clips.end()) name.Fail(fmt::format("there is no state \"{}\"", name.Text()));
    return static_cast<std::size_t>(found - controller.clips.begin());
}

Controller::Transition ReadTransition(const ContentNode& node, Controller& controller) {
    Controller::Transition transition;
    transition.to = ClipNamed(node["to"], controller);
    for (const auto& [name, value] : node["when"].Entries()) {
        // Flags become 1 and 0, the same numbers that SetBool stores, so one integer comparison
        // serves both kinds.
        const bool isFlag = value.Text() == "true" || value.Text() == "false";
        transition.conditions.push_back({Intern(controller.parameters, name), isFlag ? value.Bool() : value.Int()});
    }
    if (const ContentNode trigger = node["trigger"]) {
        transition.conditions.push_back({Intern(controller.parameters, trigger.Text()), 1, true});
    }
    node.Read("atEnd", transition.waitsForEnd);
    node.Read("fade", transition.fade, 0, 10);

    if (const ContentNode from = node["from"]) {
        for (const ContentNode& name : from.IsList() ? from.Items() : std::vector{from}) {
            transition.from.push_back(ClipNamed(name, controller));
        }
    } else {
        // Without "from", it may start in any state. Of three states, a transition to 1 gets 0, 1,
        // 2 with a trigger, and 0, 2 without one.
        transition.from.resize(controller.clips.size());
        std::iota(transition.from.begin(), transition.from.end(), 0);
        // A condition that stays true would start its own state over every frame; a trigger is used up.
        if (!node["trigger"]) std::erase(transition.from, transition.to);
    }
    return transition;
}

}

AnimatorController AnimatorController::Read(const ContentNode& node) {
    AnimatorController controller;
    for (const auto& [name, clip] : node["states"].Entries()) {
        controller.clips.push_back(ReadClip(name, clip, controller));
    }
    if (controller.clips.empty()) node.Fail("an animator needs at least one state");
    for (const ContentNode& transition : node["transitions"].Items()) {
        controller.transitions.push_back(ReadTransition(transition, controller));
    }
    // Must come last: a key counts as unknown until something above has asked for it.
    node.RejectUnreadKeys();
    return controller;
}

}
