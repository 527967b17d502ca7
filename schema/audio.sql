-- Audio database of the Sonavex suite: schedule, breaks, airing logs,
-- jingles and the commercial audio files in use.
-- Firebird, SQL dialect 1. Text columns carry no character set: their bytes
-- are Windows-1252 text written by the suite.
-- Apply to an empty database. Every statement ends with a semicolon at the end
-- of a line; no other semicolons appear, so the file splits without a parser.

-- Commercials scheduled per day and break
CREATE TABLE TB_COMERCIAL (
  COM_CODIGO        INTEGER NOT NULL,
  COM_BREAK         VARCHAR(5),
  COM_CLIENTE       VARCHAR(100),
  COM_TEMPO         VARCHAR(5),
  COM_ORDEM         DOUBLE PRECISION,
  COM_TIPO          VARCHAR(1),
  COM_DISP_RABICHO  VARCHAR(90),
  COM_DISP_TRILHA   VARCHAR(90),
  COM_DATA          DATE,
  COM_SEGUNDOS      INTEGER,
  COM_INTERPRETE    VARCHAR(45),
  COM_CONTRATO      VARCHAR(10),
  COM_NOMECLIENTE   VARCHAR(45),
  COM_ROTATIVIDADE  VARCHAR(1),
  COM_DIARIO        VARCHAR(1),
  COM_COMPOSITOR    VARCHAR(45),
  MUS_CODIGO        INTEGER,
  COM_ARQUIVO       VARCHAR(128),
  COM_PATH          VARCHAR(256),
  COM_REFRAO        VARCHAR(1),
  COM_INICIOREFRAO  INTEGER,
  COM_FIMREFRAO     INTEGER,
  COM_REPEAT        VARCHAR(1),
  CONSTRAINT PK_TB_COMERCIAL PRIMARY KEY (COM_CODIGO)
);

-- Breaks (commercial blocks) of each day
CREATE TABLE TB_BREAK (
  BREAK_CODIGO      INTEGER NOT NULL,
  BREAK_BREAK       VARCHAR(5),
  BREAK_DATA        DATE,
  BREAK_DURACAO     VARCHAR(8),
  BREAK_SEGUNDOS    INTEGER,
  CONSTRAINT PK_TB_BREAK PRIMARY KEY (BREAK_CODIGO)
);

-- Airing log: one row per airing of a commercial
CREATE TABLE TB_IRRADIACAO (
  IRR_CODIGO           INTEGER NOT NULL,
  IRR_CONTRATO         VARCHAR(10),
  IRR_CLIENTE          VARCHAR(45),
  IRR_BREAK            VARCHAR(5),
  IRR_ARQUIVO          VARCHAR(256),
  IRR_NOMEDISPOSITIVO  VARCHAR(45),
  IRR_TEMPO            VARCHAR(5),
  IRR_TIPO             VARCHAR(1),
  IRR_DATA             DATE,
  IRR_HORA             VARCHAR(8),
  CONSTRAINT PK_TB_IRRADIACAO PRIMARY KEY (IRR_CODIGO)
);

-- Second airing log, kept for the music rights society
CREATE TABLE TB_ECAD (
  ECA_CODIGO        INTEGER NOT NULL,
  ECA_DATA          DATE,
  ECA_HORA          VARCHAR(8),
  ECA_MUSICA        VARCHAR(90),
  ECA_INTERPRETE    VARCHAR(45),
  ECA_COMPOSITOR    VARCHAR(45),
  ECA_ARQUIVO       VARCHAR(256),
  ECA_TEMPO         VARCHAR(5),
  CONSTRAINT PK_TB_ECAD PRIMARY KEY (ECA_CODIGO)
);

-- Jingles (V), tracks (S) and voice-overs (L) of the audio library
CREATE TABLE TB_VINHETAS (
  VIN_CODIGO        INTEGER NOT NULL,
  VIN_NOME          VARCHAR(45),
  VIN_TEMPO         VARCHAR(5),
  VIN_TIPO          VARCHAR(1),
  VIN_ARQUIVO       VARCHAR(256),
  CAV_CODIGO        INTEGER,
  VIN_SEGUNDOS      INTEGER,
  CONSTRAINT PK_TB_VINHETAS PRIMARY KEY (VIN_CODIGO)
);

-- Commercial audio files in use
CREATE TABLE TB_DISPOSITIVO (
  DIS_CODIGO        INTEGER NOT NULL,
  DIS_NOME          VARCHAR(45),
  DIS_ARQUIVO       VARCHAR(128),
  DIS_TEMPO         VARCHAR(5),
  DIS_TIPO          VARCHAR(1),
  CONSTRAINT PK_TB_DISPOSITIVO PRIMARY KEY (DIS_CODIGO)
);

CREATE GENERATOR GEN_BREAK;
CREATE GENERATOR GEN_IRRADIACAO;
CREATE GENERATOR GEN_DISPOSITIVO;
