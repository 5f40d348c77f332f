#pragma once

// Everything a host needs. It starts with QARN::Interface::CreateProjectObjectPtr.

#include <QARNModel/Export.h>
#include <QARNModel/Geometry.h>
#include <QARNModel/Interface/Model/IQARNConcreteCompSection.h>
#include <QARNModel/Interface/Project/IQARNProjectObject.h>
#include <QARNModel/Interface/Project/QARNPruductType.h>
#include <QARNModel/Ownership.h>
#include <QARNModel/Product/Component/IQARNRelationOfCompSection.h>
#include <QARNModel/Product/Component/QARNComponentElement.h>
#include <QARNModel/Product/Component/QARNDomainComponents.h>
#include <QARNModel/Product/Drawing/QARNBlobElement.h>
#include <QARNModel/Product/Drawing/QARNBlockElement.h>
#include <QARNModel/Product/Drawing/QARNCurveElement.h>
#include <QARNModel/Product/Drawing/QARNDimensionsElement.h>
#include <QARNModel/Product/Drawing/QARNGeometryElement.h>
#include <QARNModel/Product/Drawing/QARNTextElement.h>
#include <QARNModel/Product/Drawing/QARNTwoDimCombinationElement.h>
#include <QARNModel/Product/Geometry/QARNGeometryInfos.h>
#include <QARNModel/Product/Geometry/QARNGeometryProperty.h>
#include <QARNModel/Product/Parameter/IQARNPrivatePropertyCenter.h>
#include <QARNModel/Product/Parameter/IQARNPropertyParmeters.h>
#include <QARNModel/Product/Parameter/QARNParameterType.h>
#include <QARNModel/Product/QARNComponentType.h>
#include <QARNModel/Product/QARNElement.h>
#include <QARNModel/Product/QARNElementFactory.h>
#include <QARNModel/QARNModuleFunctions.h>
#include <QARNModel/Resource/Calculation/IQARNCalcuSettingOfComp.h>
#include <QARNModel/Resource/Calculation/IQARNGuJinShuXing.h>
#include <QARNModel/Resource/Calculation/IQARNMaoGuDaJieShuXing.h>
#include <QARNModel/Resource/Property/QARNProperty.h>
#include <QARNModel/Resource/QARNDomainType.h>
#include <QARNModel/Resource/QingDanDingE/IQARNBillQuotaReference.h>
#include <QARNModel/Resource/Reinforcement/IQARNOtherReinforcementProperty.h>
#include <QARNModel/Resource/Reinforcement/QARNReinforcement.h>
#include <QARNModel/Values.h>
