// cityLeaveState: how the city is being left; shared by the city scene, the visit and the transition scene.
#pragma once

enum cityLeaveState {
    // Left through a re-login.
    kCityLeaveRelogin = 1,
    // The city is built, or left for a battle transition.
    kCityLeaveBattle = 2,
    // Left for a visit to a friend's city.
    kCityLeaveVisit = 3,
};
