#pragma once
// Editor of the quick-entry task: the input window's title, size and position, its save and load
// tasks, and its inputs (`ZoneSaisie%d`, one `TObjetSaisie` line each), edited in the
// quick-entry definition dialog.
#include "inspector/ObjetSaisie.h"
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QComboBox;
class TServicePHPExterne;

class TFenTacheSaisieRapide : public TFenLienBase {
    Q_OBJECT
public:
    // `phpExterne` edits the record tasks of the quick-entry definition dialog.
    TFenTacheSaisieRapide(QWidget* proprietaire, const std::string* cle, std::string* recepteur,
                          TServicePHPExterne& phpExterne);

    void btnParametresSaisieRapideClick();

protected:
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TServicePHPExterne& phpExterne_;
    TParamSaisieRapide p_;
    TListeObjetsSaisie objets_;
    QLineEdit* edtTitreFenetre = nullptr;
    QLineEdit* edtHauteurFenetre = nullptr;
    QLineEdit* edtLargeurFenetre = nullptr;
    QComboBox* cboPosition = nullptr;
};
