/*
 * Declares the handler for records arranged by floor index and body type, along with a number,
 * keyed texts and a list of pairs. Its adders set one field at a time and can be called in any
 * order, since most of them create the record they need. A finished record can instead be built by
 * the caller and filed whole, but only where no record exists yet. The getters return stored
 * objects, so changes made through them take effect at once.
 */
#pragma once

#include <QARNModel/Resource/CalculationRule/IQARNHandleMaoGuSheZhiValue.h>

namespace QARN::CalculationResource {

class CQARNHandleMaoGuSheZhiValue final : public IQARNHandleMaoGuSheZhiValue {
public:
    // The handler must have been created with new, and this must be the last call made on it.
    void FreeMyself() override { delete this; }
    std::uint32_t GetMaoGuSheZhiAttr() const override { return m_attr; }
    void SetMaoGuSheZhiAttr(std::uint32_t value) override { m_attr = value; }
    bool AddMaoGuSheZhiCode(const std::wstring& floorIndex, const std::wstring& bodyType, std::uint32_t code) override;
    bool AddMaoGuSheZhiList(const std::wstring& floorIndex, const std::wstring& bodyType, std::uint32_t fieldID,
                            const std::vector<std::wstring>& list) override;
    // Needs an existing record, unlike the other adders, so one of those or SetMaoGuSheZhi has to
    // come first.
    bool AddMaoGuSheZhiExtra(const std::wstring& floorIndex, const std::wstring& bodyType,
                             SQARNMaoGuSheZhiExtra* extra) override;
    bool AddMaoGuSheZhiFirstValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                  const std::wstring& text, std::uint32_t tag) override;
    bool AddMaoGuSheZhiSecondValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                   const std::wstring& text, std::uint32_t tag) override;
    bool AddMaoGuSheZhiText(const std::wstring& floorIndex, const std::wstring& bodyType,
                            const std::wstring& text) override;
    // Appends one row per call. Writing a first or second value later discards the rows, so the
    // order of these calls matters.
    bool SetMultiProtectedLayerValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                     const SQARNStringTriple& row) override;
    // The caller must fill in Name before passing the record to SetMaoGuSheZhi, which refuses it
    // otherwise.
    SQARNMaoGuSheZhi* CreateMaoGuSheZhi() const override { return new SQARNMaoGuSheZhi; }
    bool SetMaoGuSheZhi(const std::wstring& floorIndex, SQARNMaoGuSheZhi* record) override;
    // Records put in directly through this reference should be filed under their Name, as the
    // methods of this class do.
    MaoGuByFloor& GetMaoGuSheZhiMap() override { return *m_records; }
    MaoGuByBodyType* GetMaoGuSetOfBody(const std::wstring& floorIndex) const override;
    SQARNMaoGuSheZhi* GetMapGuSheZhiPtrByFloorIndexAndBodyType(const std::wstring& floorIndex,
                                                               const std::wstring& bodyType) const override;
    bool RemoveConcreteMaoGuSheZhi(const std::wstring& floorIndex, const std::wstring& bodyType) override;
    bool RemoveMaoGuSheZhiOfAnFloor(const std::wstring& floorIndex) override;
    void ClearMaoGuSheZhi() override;
    bool AddKeyedValue(int key, const std::wstring& first, const std::wstring& second) override;
    std::map<int, TextMap*>& GetKeyedValues() override { return *m_keyedValues; }
    bool AddValuePair(const std::wstring& first, const std::wstring& second) override;
    std::vector<TextPair>& GetValuePairs() override { return m_valuePairs; }

private:
    /// The record that an adder writes to, made if need be when `create` says so. Empty keys are logged under this
    /// name.
    SQARNMaoGuSheZhi* AddMaoGuSheZhiValue(const std::wstring& floorIndex, const std::wstring& bodyType,
                                          bool create = true);
    // Returns null when the floor or the body type is unknown.
    SQARNMaoGuSheZhi* FindRecord(const std::wstring& floorIndex, const std::wstring& bodyType) const;

    // The outer key is the floor index and the inner key the body type, which matches the Name of
    // the record.
    Owning<MaoGuByFloor> m_records;
    // Each number leads to its own text map, created when its first text is added.
    Owning<std::map<int, TextMap*>> m_keyedValues;
    // Pairs are held by value, so unlike the two stores above this list needs no owning wrapper.
    std::vector<TextPair> m_valuePairs;
    // The value reported until the setter is called.
    std::uint32_t m_attr = 0xFFFFFFFF;
};

}  // namespace QARN::CalculationResource
