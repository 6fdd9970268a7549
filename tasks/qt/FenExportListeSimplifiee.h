#pragma once
// Editor of the simplified list export task (kind 33): the standard list exported, the base
// folder and the file name's formula, the separator, the delimiter and whether hidden columns
// are left out.
#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;

class TFenExportListeSimplifiee : public TFenLienBase {
    Q_OBJECT
public:
    TFenExportListeSimplifiee(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    TParamExportListe p_;
    QComboBox* cboNomTraitement = nullptr;
    QComboBox* cboCheminBase = nullptr;
    QComboBox* cboSeparateur = nullptr;
    QLineEdit* edtDelimiteur = nullptr;
    QCheckBox* cacExclureColonnesCacheesOk = nullptr;
};
