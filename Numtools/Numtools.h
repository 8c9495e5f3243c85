#pragma once

// The number controls: a label that shows a value through a mask, a list box that shows
// bytes through the integer part of its mask, and the pieces they share.
#include "CleanNumStr.h"
#include "MaskString.h"
#include "NumericType.h"
#include "TCustomNumLabel.h"
#include "TCustomStrEdit.h"
#include "TNumLabel.h"
#include "TNumList.h"
