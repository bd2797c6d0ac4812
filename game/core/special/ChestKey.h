#pragma once
// ChestKey: the key model a chest level's bearer carries, standing for one category (the renderer
// colours it and marks it with the category's symbol). A component on the key's node, a child of
// the bearer's node, owned by it.

#include "engine/core/Component.h"
#include "game/core/board/Category.h"

namespace Halvex::Core {

class ChestKey : public Engine::Component {
public:
    Category GetCategory() const { return _category; }
    void SetCategory(Category category) { _category = category; }

private:
    Category _category = Category::Group1;
};

}  // namespace Halvex::Core
