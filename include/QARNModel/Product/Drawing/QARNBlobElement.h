#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Product/Drawing/QARNGeometryElement.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>

namespace QARN::Product {

/// Bytes in the plan drawing that only the host can read.
class QARN_API CQARNBlobElement : public CQARNGeometryElement, public Serializable<CQARNBlobElement> {
public:
    static constexpr EQARNComponentType kType = EQARNComponentType::BlobElement;

    /// Without an identifier the element has the type `None`.
    CQARNBlobElement() = default;
    explicit CQARNBlobElement(const std::wstring& id) : CQARNGeometryElement(kType, id) {}

    /// Null when `element` is of another class.
    static CQARNBlobElement* cast(CQARNElement* element) { return dynamic_cast<CQARNBlobElement*>(element); }
    static const CQARNBlobElement* cast(const CQARNElement* element) {
        return dynamic_cast<const CQARNBlobElement*>(element);
    }

    using Serializable<CQARNBlobElement>::loaddata;
    using Serializable<CQARNBlobElement>::savedata;
    using Serializable<CQARNBlobElement>::serialize_in;
    using Serializable<CQARNBlobElement>::serialize_out;

    CQARNGeometryElement* Clone() const override;

    /// Copies the bytes only: the type, floor, parameters and transform stay as they are.
    void CopyFrom(const CQARNGeometryElement* source) override;

    /// Takes `data`, which must come from `new[]`. The buffer held is not freed: it passes back to the caller.
    virtual void SetBlobData(const std::uint8_t* data, std::uint32_t size);

    /// The element keeps the buffer.
    virtual void GetBlobData(std::uint8_t*& data, std::uint32_t& size) const;

    /// Frees the buffer.
    virtual void Clear();

protected:
    ~CQARNBlobElement() override = default;

private:
    friend struct ByteFormat;

    struct QARN_API Blob {
        std::unique_ptr<std::uint8_t[]> Data;
        std::uint32_t Size = 0;

        /// A new buffer with a copy of the bytes.
        static Blob From(const std::uint8_t* bytes, std::uint32_t size);
    };

    Blob m_blob;
};

}  // namespace QARN::Product
