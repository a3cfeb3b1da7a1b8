#pragma once

// Everything of the reflection layer in one include.
#include "engine/reflect/DeepCopy.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/FieldAccess.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/reflect/Reflectable.h"
