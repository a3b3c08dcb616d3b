// Orvane: the plug-in's texts. Placeholder until the catalogues land.

#include "orvane.h"

void Orvane::retranslateUi()
{
}

QVariant Orvane::_buidTranslation(QString, QString)
{
    return QVariant();
}

QVariant Orvane::_buildBBTranslation()
{
    return QVariant();
}

QVariant Orvane::_buildTableTranslation()
{
    return QVariant();
}

QVariant Orvane::_buildPcTableTranslation()
{
    return QVariant();
}
