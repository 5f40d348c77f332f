#pragma once

#include <cstdint>
#include <string>

#include <QARNModel/Export.h>
#include <QARNModel/Values.h>

namespace QARN::ProfileResource {

/// The shape of a routine profile, with the keys of its dimensions. The four values of the Z, the T and the L shape
/// each make the same profile.
enum class EQARNProfileShapeType : std::int32_t {
    None = 0,
    Rectangle = 1,   ///< L, W
    Circle = 2,      ///< Dia
    Cirque = 3,      ///< IDia, ODia
    SixEdges = 4,    ///< Dis
    EightEdges = 5,  ///< Dis
    Crisscross = 6,  ///< B1, B2, B3, H1, H2, H3
    GongShape = 7,   ///< B1, B2, B3, H1, H2, H3
    ZShape1 = 8,     ///< B1, B2, B3, H1, H2, H3
    ZShape2 = 9,
    ZShape3 = 10,
    ZShape4 = 11,
    TShape1 = 12,  ///< B1, B2, B3, H1, H2
    TShape2 = 13,
    TShape3 = 14,
    TShape4 = 15,
    LShape1 = 16,  ///< B1, B2, H1, H2
    LShape2 = 17,
    LShape3 = 18,
    LShape4 = 19,
    SymmetryTrapezia = 20,  ///< B, B1, H
    Unconventional = 21,    ///< any keys
};

/// A cross-section of a standard shape. Its dimensions are texts by key, which the library never parses.
class QARN_API CQARNProfile {
public:
    CQARNProfile() = default;
    CQARNProfile(const CQARNProfile&) = delete;
    CQARNProfile& operator=(const CQARNProfile&) = delete;

    virtual ~CQARNProfile() = default;
    virtual void SetName(const std::wstring& name) { m_name = name; }
    virtual std::wstring& GetName() { return m_name; }
    virtual std::uint32_t& GetAttr() { return m_attr; }
    virtual void SetAttr(const std::uint32_t& attr) { m_attr = attr; }

    /// Adds the dimensions whose keys `out` lacks. The unconventional shape replaces all of `out`.
    virtual void GetProfileParameters(TextMap& /*out*/) const {}

    /// Takes the dimensions that the shape has and `in` gives. The unconventional shape takes all of `in` for its own.
    virtual void SetProfileParameters(const TextMap& /*in*/) {}

    /// Copies the name and the dimensions into a profile of the same shape. Any other is left as it is.
    virtual void CopyTo(CQARNProfile* destination) const;

    /// Whether `other` has the same shape, name and dimensions.
    virtual bool IsEqual(const CQARNProfile* other) const;

private:
    std::wstring m_name;
    std::uint32_t m_attr = kDefaultAttr;
};

}  // namespace QARN::ProfileResource
