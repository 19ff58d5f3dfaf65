#include "engine/formats/EncipheredImage.h"
