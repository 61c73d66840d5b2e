#pragma once

#include "fishing/vocabulary.h"

// Outlines over the rules' isometric island scenes, drawn only while `DebugDraw` is on. They read the module's objects
// by the names of their classes and members, which are a contract with the module.
namespace Fish {

class IslandGizmos : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Draw() = 0;
    /// The module's object behind the last behaviour of that class on this object; none when there is none.
    Value FindHosted(std::string_view className) const;

    void DropReferences() override;

    Value target;
};

/// The points that the fog has left, and the width of its edge around each.
class IslandBuilderFogOfWarGizmos : public IslandGizmos {
protected:
    void Draw() override;
};

/// The way that an agent is about to walk, in a colour of its own.
class IslandBuilderNavAgentGizmos : public IslandGizmos {
public:
    void OnCreate() override;

protected:
    void Draw() override;

private:
    Platform::Color color;
};

/// The map's cells: white when free and blue when occupied.
class IslandBuilderTilemapGizmos : public IslandGizmos {
public:
    bool ShowGizmos = true;
    int32_t MapWidth = 60;
    int32_t MapHeight = 60;
    float RegionCellWidth = 2;
    float RegionCellHeight = 1;

protected:
    void Draw() override;
};

/// The finer cells that ways are found on.
class IslandBuilderTilemapPathFindingGizmos : public IslandGizmos {
public:
    static constexpr int SubGridCount = 4;
    static constexpr float RegionCellWidth = 2;
    static constexpr float RegionCellHeight = 1;
    static constexpr float CellWidth = RegionCellWidth / SubGridCount;
    static constexpr float CellHeight = RegionCellHeight / SubGridCount;

    /// The middle of the cell whose x and y are the upper and the lower half of the key, each with its sign.
    static Vec2 PointOfKey(int32_t key);

    /// Starts to draw the cells of the behaviour beside it.
    void Show();

    bool ShowGizmos = false;
    Platform::Color WalkableColor{0, 1, 0, 0.3f};
    Platform::Color BlockedColor{1, 0, 0, 1};

protected:
    void Draw() override;
};

}  // namespace Fish
