# Sources of platform/audio, relative to platform/.
