#pragma once

// The whole geometry library.

#include <QARNGeometryModel/Curves.h>
#include <QARNGeometryModel/Models.h>
#include <QARNGeometryModel/Primitives.h>
#include <QARNGeometryModel/Serialize.h>
#include <QARNGeometryModel/Surfaces.h>
