#pragma once
// "Règlages avancés" of a chain: the automatic save before the chain and the reload of the record
// after it, each "AUTO", "OUI" or "NON", written back to the chain editor's texts on OK only.
#include <string>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPushButton;

class TFenEnchainementParamAvances : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `ancienneCle`: the chain's key at opening; the save setting is locked for the page's
    // automatic-save chain itself.
    TFenEnchainementParamAvances(QWidget* proprietaire, std::string* sauvegarde, std::string* rechargement,
                                 std::string_view ancienneCle);

protected:
    bool ValideOk() override;

private:
    std::string* sauvegarde_;
    std::string* rechargement_;
    QComboBox* cboSauvegarde = nullptr;
    QComboBox* cboRechargementFiche = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
