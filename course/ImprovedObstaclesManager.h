#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "course/CourseData.h"
#include "platform/runtime/Template.h"

// One-instance holder of the alternative obstacle sets behind the ImprovedObstacles record: a
// wall look and an arrow look of the left, centre and right obstacles, and a water jet. The
// record's ObstacleNumber picks the look.
class ImprovedObstaclesManager : public SingletonMB<ImprovedObstaclesManager> {
public:
    // The ObstacleNumber that picks the walls; any other picks the arrows.
    static constexpr int WallObstacleNumber = 1;

    // ---- designer fields ----
    engine::Template jetstreamGO;
    std::vector<engine::Template> leftObstaclesWall;
    std::vector<engine::Template> centerObstaclesWall;
    std::vector<engine::Template> rightObstaclesWall;
    std::vector<engine::Template> leftObstaclesArrow;
    std::vector<engine::Template> centerObstaclesArrow;
    std::vector<engine::Template> rightObstaclesArrow;

    // Fills the designer fields from the record; template names are looked up in the world's
    // registry (an unknown one is logged and left out).
    void Apply(const CourseData::ImprovedObstacles& data);

    // The ImprovedObstacles feature is on.
    static bool IsEnabled();
    static int ObstacleNumber();
    const std::vector<engine::Template>& LeftObstacles() const;
    const std::vector<engine::Template>& CenterObstacles() const;
    const std::vector<engine::Template>& RightObstacles() const;
    const engine::Template& JetstreamGO() const { return jetstreamGO; }

protected:
    void Awake() override;

private:
    static bool UsesWalls() { return ObstacleNumber() == WallObstacleNumber; }
};
