#include "GameSceneClass.h"

void TGameScene::SetValue(TGameSceneValues scene)
{
    if (scene == value_) return;
    if (OnChanged) OnChanged(*this, value_, scene);
    value_ = scene;
}
