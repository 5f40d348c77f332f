#pragma once

// The whole stream library.

#include <QzSerialize/DataStreams.h>
#include <QzSerialize/MemIO.h>
#include <QzSerialize/Registry.h>
