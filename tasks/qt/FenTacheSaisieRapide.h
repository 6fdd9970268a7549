#pragma once
// Editor of the quick-entry task: the input window's title, size and position, its save and load
// tasks, and its inputs (`ZoneSaisie%d`, one `TObjetSaisie` line each), edited in the
// quick-entry definition dialog.
#include "inspector/ObjetSaisie.h"
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QComboBox;

class TFenTacheSaisieRapide : public TFenLienBase {
    Q_OBJECT
public:
    TFenTacheSaisieRapide(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

    void btnParametresSaisieRapideClick();

protected:
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TParamSaisieRapide p_;
    TListeObjetsSaisie objets_;
    QLineEdit* edtTitreFenetre = nullptr;
    QLineEdit* edtHauteurFenetre = nullptr;
    QLineEdit* edtLargeurFenetre = nullptr;
    QComboBox* cboPosition = nullptr;
};
