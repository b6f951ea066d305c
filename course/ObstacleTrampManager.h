#pragma once

#include "core/SingletonMB.h"

// One-instance placement of the course's obstacles.
class ObstacleTrampManager : public SingletonMB<ObstacleTrampManager> {
public:
    // Places obstacles from this course distance on; the placement comes with obstacle placement.
    void Spawn(float startingPosition) { (void)startingPosition; }
};
