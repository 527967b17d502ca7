-- Administrative database of the Sonavex suite: the station's own data and
-- the installation's configuration.
-- Firebird, SQL dialect 1. Text columns carry no character set: their bytes
-- are Windows-1252 text written by the suite.
-- Apply to an empty database. Every statement ends with a semicolon at the end
-- of a line; no other semicolons appear, so the file splits without a parser.

-- The station, printed in the header of the airing proofs
CREATE TABLE TB_EMPRESA (
  EMP_CODIGO        INTEGER NOT NULL,
  EMP_NOME          VARCHAR(45),
  EMP_DENOMINACAO   VARCHAR(45),
  EMP_ENDERECO      VARCHAR(45),
  EMP_BAIRRO        VARCHAR(20),
  EMP_CIDADE        VARCHAR(45),
  EMP_UF            VARCHAR(2),
  EMP_CNPJ          VARCHAR(18),
  EMP_INSCRICAO     VARCHAR(15),
  EMP_FONE          VARCHAR(20),
  EMP_FAX           VARCHAR(20),
  EMP_RAZAOSOCIAL   VARCHAR(45),
  EMP_EMAIL         VARCHAR(45),
  EMP_WEB           VARCHAR(45),
  EMP_CEP           VARCHAR(10),
  EMP_LOGOMARCA     BLOB SUB_TYPE 0,
  EMP_LINHA1        VARCHAR(90),
  EMP_LINHA2        VARCHAR(90),
  EMP_LINHA3        VARCHAR(90),
  EMP_LINHA4        VARCHAR(90),
  EMP_LINHA5        VARCHAR(90),
  CONSTRAINT PK_TB_EMPRESA PRIMARY KEY (EMP_CODIGO)
);

-- Configuration of the installation
CREATE TABLE TB_Configuracao (
  CFG_CODIGO        INTEGER NOT NULL,
  CFG_GUID          VARCHAR(100),
  CFG_VERSAO        VARCHAR(20),
  CFG_DATAINSTALACAO DATE,
  CFG_DIASIRRADIACAO INTEGER,
  CFG_PASTAAUDIO    VARCHAR(256),
  CONSTRAINT PK_TB_CONFIGURACAO PRIMARY KEY (CFG_CODIGO)
);
