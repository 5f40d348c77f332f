#pragma once

#include <memory>
#include <vector>

#include <QzSerialize/QzSerialize.h>

namespace QZ_SERIALIZE {

/// The pair of streams that every write and read of the process runs through, and what is registered for them.
/// Between two calls both streams are empty.
struct DataStreams {
    DataOutput Output;
    DataInput Input;
    std::vector<std::unique_ptr<classtype_info>> Descriptors;
    std::vector<std::unique_ptr<serialize_object_base>> Serializers;
};

/// Makes the pair and registers the classes on first use.
DataStreams& GetDataStreams();

}  // namespace QZ_SERIALIZE
