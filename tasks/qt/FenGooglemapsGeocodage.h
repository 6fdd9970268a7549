#pragma once
// Editor of the geocoding of a table's addresses: the table (among those holding map fields),
// the address formula over its fields, an optional fixed filter, an optional user query (the
// task's tpl_requete child, edited on a detached copy) and the silent option.
#include <memory>

#include "tasks/ParametresLiens.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

class TFenGooglemapsGeocodage : public TFenLienBase {
    Q_OBJECT
public:
    TFenGooglemapsGeocodage(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
    ~TFenGooglemapsGeocodage() override;

    void btnRequeteClick();
    void btnFiltreFixeSQLClick();
    void btnAdresseAConvertirClick();

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    std::string TableChoisie() const;

    TParamGeocodage p_;
    std::unique_ptr<TtplBlocQRB> requete_;   // working query block, detached
    QComboBox* cboTablesBDD = nullptr;
    QPushButton* btnRequete = nullptr;
    QPushButton* btnFiltreFixeSQL = nullptr;
    QPushButton* btnAdresseAConvertir = nullptr;
    QPlainTextEdit* memoAffFiltreFixe = nullptr;
    QPlainTextEdit* memFichierAdresseAConvertir = nullptr;
    QCheckBox* cacGeocodageSilencieux = nullptr;
};
