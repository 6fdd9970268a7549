#pragma once
// Editor of the bounce task (kind 13): collects the undelivered e-mails of every mailing; it has
// no parameter beyond its key.
#include "tasks/qt/FenLienBase.h"

class TFenEmailingBounce : public TFenLienBase {
    Q_OBJECT
public:
    TFenEmailingBounce(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
};
