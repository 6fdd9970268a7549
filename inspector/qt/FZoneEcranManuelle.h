#pragma once
// "Zones écran manuelles": the label and the value of each series for one row of a chart's typed
// table; each is a zone identifier picked from the list or any typed text.
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPushButton;
class TListeTabStrings;

class TFenZoneEcranManuelle : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `zones`: rows (identifier, type name); `valeurs` (one per series) and `etiquette` in/out.
    TFenZoneEcranManuelle(QWidget* proprietaire, const TListeTabStrings& zones, const std::vector<std::string>& series,
                          std::vector<std::string>& valeurs, std::string& etiquette);

    std::vector<QComboBox*> Series;   // named "Serie0", "Serie1" …

protected:
    bool ValideOk() override;

private:
    std::vector<std::string>& valeurs_;
    std::string& etiquette_;

    // The controls, each named after its field.
    QComboBox* cboLibelle = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
