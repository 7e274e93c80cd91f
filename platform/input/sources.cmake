# Sources of platform/input, relative to platform/.
