#pragma once
// "Paramètres multi-éditions": the tables searched, the selection query, the identifier generated
// per selected record with the alias it is passed under, the copies per record and the
// pagination of an edition task. The values are written back on OK only; the query block is
// edited in place by the query wizard.
#include <string>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TtplBlocQRB;

class TFenParamRequeteEditionDossier : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenParamRequeteEditionDossier(QWidget* proprietaire, TtplBlocQRB* requete, std::string& tables,
                                   std::string& jointure, std::string& zone, std::string& alias,
                                   const std::string& cible, bool& pagination, std::string& exemplaires);

    void btnTablesCibleesClick();
    void btnSelectionClick();

protected:
    bool ValideOk() override;

private:
    void RemplitIdentifiantsGeneres();

    TtplBlocQRB* requete_;
    std::string& tables_;
    std::string& jointure_;
    std::string& zone_;
    std::string& alias_;
    bool& pagination_;
    std::string& exemplaires_;
    std::string tablesCopie_;
    std::string jointureCopie_;

    QLineEdit* edtTablesBDD = nullptr;
    QComboBox* cboZoneGeneree = nullptr;
    QLineEdit* edtAlias = nullptr;
    QCheckBox* cacDossierPaginationGlobale = nullptr;
    QLineEdit* edtNbExemplaires = nullptr;
    QLabel* lblInfosIdentifiants = nullptr;
};
