#pragma once

#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Drawing/QARNSerializable.h>
#include <QARNModel/Product/Parameter/QARNParameterType.h>
#include <QARNModel/Values.h>

namespace QARN::GraphicLibResource {

/// A reusable symbol of the graphic library: a 2D outline and a 3D model, which it owns, and typed parameters.
class QARN_API CQARNGeometryBlock final : public Product::Serializable<CQARNGeometryBlock> {
public:
    virtual void FreeMyself();

    /// Marks a block that the user made.
    virtual void SetCustomBlockFlg(bool flag) { m_custom = flag; }
    virtual bool GetCustomBlockFlg() const { return m_custom; }
    virtual void SetBlockName(const std::wstring& name) { m_name = name; }
    virtual std::wstring GetBlockName() const { return m_name; }

    /// Each takes the geometry. The one held is not freed: it passes back to the caller.
    virtual void SetBlock2dData(CQARNCurve* curve);
    virtual void SetBlock3dData(CQARNGeometryModel* model);

    virtual CQARNCurve* GetBlock2dData() const { return m_curve.get(); }
    virtual CQARNGeometryModel* GetBlock3dData() const { return m_model.get(); }
    virtual void SetBlockParameter(Product::EQARNParameterType type, const _SQARNValue& value);
    virtual const Product::ParameterMap& GetBlockParameter() const { return m_parameters; }

    /// A miss empties `value`.
    virtual bool GetBlockParameter(Product::EQARNParameterType type, _SQARNValue& value) const;
    virtual void ClearBlockParameter() { m_parameters.clear(); }

private:
    friend struct Product::ByteFormat;

    bool m_custom = false;
    std::wstring m_name;
    Owned<CQARNGeometryModel> m_model;
    Owned<CQARNCurve> m_curve;
    Product::ParameterMap m_parameters;
};

}  // namespace QARN::GraphicLibResource
