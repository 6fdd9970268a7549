#pragma once
// Editors of the two tasks that name a list screen of the QRB: the list reload task (kind 42:
// every list of the page, or the one named by `NomCleListe`) and the query display task (kind 9:
// a list shown with its own query or with the task's `tpl_requete`).
#include <memory>

#include "tasks/qt/FenLienBase.h"

class QComboBox;
class QLabel;
class TGroupeRadio;

class TFenActualiserListe : public TFenLienBase {
    Q_OBJECT
public:
    TFenActualiserListe(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void AppliqueVisibilite();

    std::string liste_;
    TGroupeRadio* grpTypeRechargement = nullptr;
    QLabel* lblNomTraitement = nullptr;
    QComboBox* cboNomTraitement = nullptr;
};

class TFenAfficheRequete : public TFenLienBase {
    Q_OBJECT
public:
    TFenAfficheRequete(QWidget* proprietaire, const std::string* cle, std::string* recepteur);
    ~TFenAfficheRequete() override;

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void btnRequeteSpecifiqueClick();

    std::string traitement_;
    // The query edited, detached; handed to the task block on OK.
    std::unique_ptr<TtplBlocQRB> requete_;
    QComboBox* cboNomTraitement = nullptr;
    TGroupeRadio* grpRequete = nullptr;
    QPushButton* btnRequeteSpecifique = nullptr;
};
