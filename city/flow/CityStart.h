#pragma once
// The city's intro timeline, once per install: the first city start shows it and notes it.
#include <string>

#include "platform/scene/Component.h"

class CityStart : public engine::Component {
public:
    engine::Ref<engine::GameObject> CityStartTimeLine;
    std::string StartkeyName;

    void Start() override;
};
