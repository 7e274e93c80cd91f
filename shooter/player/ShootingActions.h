#pragma once
// The motions of an action segment: look, jump or slide, to the player's right (towards the
// camera side of the street, -z) or left (into the scene, +z).
enum class ShootingActions { LookRight = 0, LookLeft = 1, JumpRight = 2, JumpLeft = 3, SlidingRight = 4, SlidingLeft = 5 };

inline bool IsLook(ShootingActions a) {
    return a == ShootingActions::LookRight || a == ShootingActions::LookLeft;
}
inline bool IsJump(ShootingActions a) {
    return a == ShootingActions::JumpRight || a == ShootingActions::JumpLeft;
}
inline bool IsSlide(ShootingActions a) {
    return a == ShootingActions::SlidingRight || a == ShootingActions::SlidingLeft;
}
inline const char* ActionName(ShootingActions a) {
    switch (a) {
        case ShootingActions::LookRight: return "LookRight";
        case ShootingActions::LookLeft: return "LookLeft";
        case ShootingActions::JumpRight: return "JumpRight";
        case ShootingActions::JumpLeft: return "JumpLeft";
        case ShootingActions::SlidingRight: return "SlidingRight";
        case ShootingActions::SlidingLeft: return "SlidingLeft";
    }
    return "?";
}
