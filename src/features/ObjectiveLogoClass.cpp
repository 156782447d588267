/*
 * Draws the objective emblem frame chosen by ObjectiveKind at Left, Top, when its image exists.
 */
#include "ObjectiveLogoClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

void TObjectiveLogo::Draw() const
{
    if (!Visible) return;
    if (TImageListItem* logo = images_.Find(Img("ObjectiveLogo"))) logo->Draw(Left, Top, ObjectiveKind);
}
