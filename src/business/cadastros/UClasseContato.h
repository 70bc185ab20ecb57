#pragma once

#include <memory>
#include <vector>

#include "framework/UClassePadrao.h"
#include "framework/UClassePadraoDAO.h"

namespace novaprox {

/// One contact of an entity (table TENTIDADE_CONTATO): a phone, fax, mobile, e-mail or dependant.
class TClasseContato : public TClassePadrao {
public:
    TClasseContato() : TClassePadrao(Info()) {}
    explicit TClasseContato(int id);
    /// The first contact of the entity with exactly that phone and name.
    static std::unique_ptr<TClasseContato> CreateByEntidade(int idEntidade, const QString& fone,
                                                            const QString& contato);

    static const ClassInfo& Info();
    std::shared_ptr<TClassePadraoDAO> GetInstanceDAO() override;
    /// The contact kinds that a screen offers, with their stored values as text.
    static std::vector<TOpcaoComboBox> GetListTipoFone();

    int Id = 0;
    int IdEntidade = 0;
    QString Fone;
    int Ramal = 0;
    QString Contato;
    TTipoContato TipoFone = conPrincipal;
    QString Email;
    int IdSetor = 0;
    DateTime DataNascimento;
    QString OperadoraCelular;
    QString Sexo;
    int Whatsapp = 0;
    /// Not stored: marks the contact for deletion on an entity's screen.
    bool ExcluirRegistro = false;

    /// False only for an e-mail contact without an address.
    bool ValidarEmail() const;
    /// An e-mail contact needs no phone; any other needs a digit in Fone.
    bool ValidarFone() const;
    /// No address, or one well-formed address.
    bool ValidarFormatoEmail() const;
};

class TClasseContatoDAO : public TClassePadraoDAO {
public:
    TClasseContatoDAO() : TClassePadraoDAO(TClasseContato::Info(), "TENTIDADE_CONTATO", "ID", "GEN_ENTIDADE_CONTATO") {}
};

}  // namespace novaprox
