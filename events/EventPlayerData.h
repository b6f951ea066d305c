#pragma once

namespace Trevant::Features::CollectToWinEvent {

// One participant of a timed event: the player (the main player) or a simulated opponent.
class EventPlayerData {
public:
    EventPlayerData(int id, bool isMainPlayer, int points = 0) : _id(id), _isMainPlayer(isMainPlayer), _points(points) {}

    int ID() const { return _id; }
    bool IsMainPlayer() const { return _isMainPlayer; }
    int GetPoints() const { return _points; }
    void AddPoints(int points) { _points += points; }

private:
    int _id = 0;
    bool _isMainPlayer = false;
    int _points = 0;
};

}  // namespace Trevant::Features::CollectToWinEvent
