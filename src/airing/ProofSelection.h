#pragma once

#include <QByteArray>
#include <QDate>

namespace airing {

// What the search window's controls say a proof is to cover, read when
// "Visualizar" or "Gerar Arquivo" is pressed. Texts are the stored bytes of
// the current rows of the lists (stations' code page, not decoded).
struct ProofSelection {
    enum class FindBy { Contract, Device }; // "Localizar por": "Contrato", "Material"

    bool aired = true;        // "Irradiados" selected; false: "Não irradiados"
    QDate start;              // MeDataInicial
    QDate end;                // MeDataFinal
    bool byBlock = false;     // cbBloco ticked
    bool byClient = false;    // cbCliente ticked
    FindBy findBy = FindBy::Contract;

    // IRR_BREAK of the current row of Q_Break (aired) or Q_ComBreak (not aired).
    QByteArray block;
    // IRR_CONTRATO and IRR_CLIENTE of the current row of Q_Clientes (aired)
    // or Q_ComClientes (not aired).
    QByteArray contract;
    QByteArray client;
    // IRR_NOMEDISPOSITIVO of the current row of Q_Dispositivo (both modes).
    QByteArray device;
};

} // namespace airing
