// A node's place among its siblings: moved to an index (clamped), with the others keeping their
// order; tree searches follow the new order.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace {

struct Marker : Engine::Component {};

std::string Order(const Engine::Node& parent) {
    std::string names;
    for (const auto& child : parent.Children()) names += child->Name();
    return names;
}

TEST(NodeOrder, SetSiblingIndexMovesOneChildAndKeepsTheRestInOrder) {
    Engine::World world;
    Engine::Node& parent = world.CreateNode("P");
    for (const char* name : {"a", "b", "c", "d"}) parent.AddChild(name);
    Engine::Node& d = *parent.FindChild("d");
    d.SetSiblingIndex(1);
    EXPECT_EQ(Order(parent), "adbc");
    EXPECT_EQ(d.SiblingIndex(), 1);
    parent.FindChild("a")->SetSiblingIndex(99);
    EXPECT_EQ(Order(parent), "dbca");
    parent.FindChild("c")->SetSiblingIndex(-3);
    EXPECT_EQ(Order(parent), "cdba");

    parent.FindChild("b")->AddComponent<Marker>();
    parent.FindChild("a")->AddComponent<Marker>();
    parent.FindChild("a")->SetSiblingIndex(0);
    EXPECT_EQ(&parent.GetComponentInChildren<Marker>()->GetNode(), parent.FindChild("a"));
}

}  // namespace
