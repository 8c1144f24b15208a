#pragma once

// All that a script of the interface works with.

#include "engine/draw/canvas.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scroller.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
