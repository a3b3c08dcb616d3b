#include "orvane.h"

Orvane::Orvane(QObject *parent) : IVarnoPlugin(parent) {}

QWidget *Orvane::getSelector() { return nullptr; }
QWidget *Orvane::getView() { return nullptr; }
QString Orvane::getLicenses() { return QString(); }
QString Orvane::getPluginName() { return QStringLiteral("pravik"); }
void Orvane::setViewAbout(CategoryView *) {}
void Orvane::setMessageboxCommandReceiver(IMessageboxCommands *) {}
void Orvane::retranslateUi() {}
void Orvane::init() {}
void Orvane::initStep2() {}
void Orvane::unload() {}
