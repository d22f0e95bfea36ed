#pragma once

// The machine that carries the next piece to the cannon after each launch
// (robot, bubbles, elevator), as far as the game model steers it.

class CannonLoader {
public:
    virtual ~CannonLoader() = default;

    // The robot has handed its piece over on the current trip (true at home).
    virtual bool IsHandedOver() const = 0;
    virtual bool IsTripFinished() const = 0;
    // Asks for another trip when the current one ends.
    virtual void RequestReload() = 0;
    // Starts a trip: the bubble slides to the cannon, a new one rises, the
    // robot walks, the elevator dips.
    virtual void StartTrip() = 0;
    virtual bool IsBubbleAtCannon() const = 0;
    // The bubble at the cannon has been unloaded: a new one waits at home.
    virtual void RenewCannonBubble() = 0;
};
