# Sources of platform/render, relative to platform/.
