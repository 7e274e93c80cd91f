# Sources of platform/particles, relative to platform/.
