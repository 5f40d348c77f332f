#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Product/QARNComponentType.h>

namespace QARN::Product {

/// The root of components, template components and drawing elements. `FreeMyself` frees an element of any class.
class QARN_API CQARNElement {
public:
    CQARNElement(const CQARNElement&) = delete;
    CQARNElement& operator=(const CQARNElement&) = delete;

    virtual EQARNComponentType GetElementType() const { return m_type; }
    virtual void SetElementType(EQARNComponentType type) { m_type = type; }

    /// An element that is stored stays under the identifier it had then.
    virtual void SetElementID(const std::wstring& id) { m_id = id; }
    virtual const std::wstring& GetElementID() const { return m_id; }

    virtual void SetFloorID(const std::wstring& id) { m_floorID = id; }
    virtual const std::wstring& GetFloorID() const { return m_floorID; }
    virtual void FreeMyself();

protected:
    CQARNElement(EQARNComponentType type, const std::wstring& id);
    virtual ~CQARNElement() = default;

private:
    friend struct ByteFormat;

    EQARNComponentType m_type;
    std::wstring m_id;
    std::wstring m_floorID;
};

}  // namespace QARN::Product
