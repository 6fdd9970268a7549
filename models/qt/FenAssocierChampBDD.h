#pragma once
// "Associer les champs": the specific-fields step of model scripts. Up to ten fields, each
// described by a caption of the model, are picked among the fields of the step's tables; each
// choice becomes the value of a script variable. A parameter without caption is neither shown
// nor checked, and keeps its value.
#include <array>
#include <string>
#include <vector>

#include "models/qt/FenAssistantEtape.h"

class QComboBox;
class QLabel;

class TFenAssocierChampBDD : public TFenAssistantEtape {
    Q_OBJECT
public:
    static constexpr int NombreParametres = 10;
    // `valeurs` in/out (ten texts, written by "Suivant" only); `intitules`: ten captions, empty
    // for an unused parameter; `tables` ";"-separated.
    TFenAssocierChampBDD(QWidget* proprietaire, std::vector<std::string>& valeurs,
                         const std::vector<std::string>& intitules, const std::string& tables,
                         const std::string& infos);

protected:
    bool ValideOk() override;

private:
    bool Utilise(int k) const { return k < static_cast<int>(intitules_.size()) && !intitules_[k].empty(); }

    std::vector<std::string>& valeurs_;
    std::vector<std::string> intitules_;

    // The rows' controls, each named after its field and its number from 1.
    std::array<QLabel*, NombreParametres> lblIntitule{};
    std::array<QComboBox*, NombreParametres> cboValeur{};
};
