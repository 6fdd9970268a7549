#pragma once
// Editor of the mailing task (kind 12): one HTML message (an external file or a memo zone of the
// record) sent to the recipients of a data file, in batches, with tracking, a test address, a
// return address and unsubscribe pages.
#include "tasks/TachesMail.h"
#include "tasks/qt/FenLienBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TGroupeRadio;

class TFenMailing : public TFenLienBase {
    Q_OBJECT
public:
    TFenMailing(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    bool VerifieParametres(const std::string& cle) override;
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    void AppliqueDispositions();

    TParamEmailing valeurs_;

    TGroupeRadio* grpLocalisationMessage = nullptr;
    QPushButton* btnNomFichierMessageHTML = nullptr;
    QPushButton* btnNomFichierDonnees = nullptr;
    QPushButton* btnSujet = nullptr;
    QPushButton* btnRepertoireBasePiecesJointes = nullptr;
    QPushButton* btnPiecesJointes = nullptr;
    QPushButton* btnParametresDesabonnement = nullptr;
    QPushButton* btnAideFichierDonnees = nullptr;
    QLabel* lblZoneMemo = nullptr;
    QComboBox* cboZoneMemo = nullptr;
    QComboBox* cboZoneCleUnique = nullptr;
    QLabel* lblZoneEmailTest = nullptr;
    QComboBox* cboZoneEmailTest = nullptr;
    QLabel* lblEmailUrlRetour = nullptr;
    QComboBox* cboEmailUrlRetour = nullptr;
    QLineEdit* edtDureeAttente = nullptr;
    QLineEdit* edtNbMailsLot = nullptr;
    QLineEdit* edtDelaiEntre2Lots = nullptr;
    QLineEdit* edtUrlGestionnaireTracking = nullptr;
    QCheckBox* cacActivationTracking = nullptr;
    QCheckBox* cacEmailTest = nullptr;
    QCheckBox* cacEmailUrlRetour = nullptr;
};
