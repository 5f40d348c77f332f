/*
 * Keeps four separate kinds of material rows, of three, four, six and seven texts, behind one
 * interface. Each kind has its own calls to add, get and clear, so emptying all four lists takes
 * four calls. Rows go in by const reference and come out as pointers to mutable records in a
 * vector.
 */
#pragma once

#include <string>
#include <vector>

namespace QARN::CalculationResource {

struct SQARNMaterialPropertyItem3 {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
};

struct SQARNMaterialPropertyItem4 {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::wstring Text4{};
};

struct SQARNMaterialPropertyItem6 {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::wstring Text4{};
    std::wstring Text5{};
    std::wstring Text6{};
};

struct SQARNMaterialPropertyItem7 {
    std::wstring Text1{};
    std::wstring Text2{};
    std::wstring Text3{};
    std::wstring Text4{};
    std::wstring Text5{};
    std::wstring Text6{};
    std::wstring Text7{};
};

/// Four lists of material properties. Adding stores a copy of the row; a list is null while it has none.
class IQARNHandleMaterialProperty {
public:
    virtual void AddPropertyItem3(const SQARNMaterialPropertyItem3& row) = 0;
    // Test the result for null before iterating: without rows there is no vector at all, not an
    // empty one.
    virtual std::vector<SQARNMaterialPropertyItem3*>* GetPropertyItems3() = 0;
    virtual void ClearPropertyItems3() = 0;
    virtual void AddPropertyItem4(const SQARNMaterialPropertyItem4& row) = 0;
    virtual std::vector<SQARNMaterialPropertyItem4*>* GetPropertyItems4() = 0;
    virtual void ClearPropertyItems4() = 0;
    virtual void AddPropertyItem6(const SQARNMaterialPropertyItem6& row) = 0;
    virtual std::vector<SQARNMaterialPropertyItem6*>* GetPropertyItems6() = 0;
    virtual void ClearPropertyItems6() = 0;
    virtual void AddPropertyItem7(const SQARNMaterialPropertyItem7& row) = 0;
    virtual std::vector<SQARNMaterialPropertyItem7*>* GetPropertyItems7() = 0;
    virtual void ClearPropertyItems7() = 0;
    virtual void FreeMyself() = 0;

protected:
    // Protected and not virtual, so a `delete` through this interface does not compile; callers
    // end the object with `FreeMyself`.
    ~IQARNHandleMaterialProperty() = default;
};

}  // namespace QARN::CalculationResource
